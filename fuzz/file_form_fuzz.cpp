// The form of a file told from its bytes: fed whole and fed in chunks of
// sizes from the input, the scanner tells the same form and keeps the same
// cp1252 text; a smaller limit on the kept text only ever drops it; and
// the kept text of a UTF-8 file written back in its form gives the file's
// bytes again.
#include <cstdlib>
#include <vector>

#include "files/file_form.h"
#include "fuzz/fuzz_app.h"

using namespace vrk;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}


struct Scan {
    FormScanner scanner;
    bool kept = false;
    std::string text;
};

// Feeds the bytes in chunks of the given sizes, in turn (one chunk of all
// when there are none), keeping the text up to limit.
void Run(Scan& s, const std::string& bytes, const std::vector<std::size_t>& sizes, std::size_t limit) {
    s.scanner.KeepText(limit);
    std::size_t at = 0;
    for (std::size_t k = 0; at < bytes.size(); ++k) {
        const std::size_t n = sizes.empty() ? bytes.size() : sizes[k % sizes.size()];
        s.scanner.Feed(std::string_view(bytes).substr(at, n));
        at += n;
    }
    s.kept = s.scanner.TakeText(s.text);
}

void CheckSameForm(const FormScanner& a, const FormScanner& b) {
    FileForm lf;
    lf.crlf = false;
    Check(a.Form(FileForm{}) == b.Form(FileForm{}));
    Check(a.Form(lf) == b.Form(lf));
    Check(a.Size() == b.Size());
    Check(a.IsUtf8() == b.IsUtf8());
    Check(a.HasBom() == b.HasBom());
    Check(a.HasForeignCharacters() == b.HasForeignCharacters());
    Check(a.CrLfBreaks() == b.CrLfBreaks());
    Check(a.LfBreaks() == b.LfBreaks());
    Check(a.EndsWithBreak() == b.EndsWithBreak());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Mostly small chunks, where sequences and CR LF are cut apart.
    std::vector<std::size_t> sizes(input.ConsumeIntegralInRange<std::size_t>(1, 8));
    for (std::size_t& n : sizes) {
        const unsigned b = input.ConsumeIntegral<unsigned char>();
        n = 1 + (b & 0x80 ? b & 0x7F : b & 0x07);
    }
    const std::size_t limit = input.ConsumeIntegral<std::uint16_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    Scan whole, chunked, limited;
    // The text kept whole: a limit it just fits (the kept room is made at once).
    Run(whole, bytes, {}, bytes.size());
    Run(chunked, bytes, sizes, bytes.size());
    Run(limited, bytes, sizes, limit);
    CheckSameForm(whole.scanner, chunked.scanner);
    CheckSameForm(whole.scanner, limited.scanner);
    Check(whole.kept == chunked.kept);
    if (whole.kept) Check(whole.text == chunked.text);
    // A limit drops the text, never changes it; a file within it keeps it.
    if (limited.kept) Check(whole.kept && limited.text == whole.text && limited.text.size() <= limit);
    if (whole.kept && bytes.size() <= limit) Check(limited.kept);

    const FileForm form = whole.scanner.Form(FileForm{});
    // The text is kept exactly when the file is UTF-8 without foreign characters.
    Check(whole.kept == form.utf8);
    if (form.utf8) {
        std::string back = BomOf(form);
        AppendInForm(back, whole.text, form);
        Check(back == bytes);
    } else {
        Check(!form.bom);
        std::string same;
        AppendInForm(same, bytes, form);
        Check(same == bytes);
    }
    return 0;
}
