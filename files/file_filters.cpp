#include "files/file_filters.h"

#include "app/app.h"
#include "files/recent_files.h"
#include "text/ansi_case.h"

namespace vrk {

namespace {

// The last element of 1..19 that holds ext followed by ";" or at its end;
// -1 when none does. anywhere: any occurrence counts.
int FindFilter(const FilterList& filters, const std::string& ext, bool anywhere) {
    int found = -1;
    for (int i = 1; i < static_cast<int>(filters.size()); ++i) {
        const std::string& element = filters[i];
        for (std::size_t at = element.find(ext); at != std::string::npos;
             at = element.find(ext, at + 1)) {
            const std::size_t after = at + ext.size();
            if (anywhere || after == element.size() || element[after] == ';') {
                found = i;
                break;
            }
        }
    }
    return found;
}

}  // namespace

std::string MoveFilterToFront(FilterList& filters, const std::string& name) {
    const std::size_t dot = name.rfind('.');
    std::string ext = LowerCaseAnsi(dot == std::string::npos ? name : name.substr(dot + 1));
    if (ext.empty() || ext.size() > 3) ext = "*";
    if (ext[0] != '.') ext = "." + ext;
    // Sources of the help compiler and of C go with their project files.
    if (ext == ".u" || ext == ".ui" || ext == ".ulw" || ext == ".udo") ext = ".err";
    if (ext == ".c" || ext == ".h" || ext == ".cc") ext = ".prj";
    ext = UpperCaseAnsi(ext);

    int t = FindFilter(filters, ext, false);
    if (t < 0) {
        ext = ".*";
        t = FindFilter(filters, ext, true);
    }
    if (t < 0) return "";
    std::swap(filters[t], filters[1]);
    std::swap(filters[t - 1], filters[0]);
    return ext;
}

void SelectFilterFor(App& app, const std::string& name, bool remember) {
    app.settings.LastFilterExtension = MoveFilterToFront(app.env.FileFilters, name);
    if (remember) RememberFile(app, name);
}

}  // namespace vrk
