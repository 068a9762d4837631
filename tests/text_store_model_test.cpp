// The store against a plain vector of lines and marks: series of edits
// at places that move up and down the text, at its ends, over marked and
// unmarked lines, and over the whole text, leave the same lines and marks
// in both after every edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "text/text_store.h"

namespace vrk {
namespace {

using Lines = std::vector<std::string>;

// One edit, done to the store and to the model.
struct Edit {
    // The order must stay that of the names in Describe, which uses the kind as an index.
    enum Kind { Replace, SetText, Mark, DeleteWhere, Load, Clear } kind;
    // Counts from 1, as the store does. A Replace may also name the place after the last line,
    // which appends.
    int first = 1;
    int count = 0;                // Replace: the lines that go
    Lines lines;                  // Replace, Load: the lines that come; SetText, Mark: lines[0]
    Lines marks;                  // Replace: their marks ("" for all "0"), or none
    // One entry for each line from first on, nonzero for a line that goes. It may end before the
    // text does; the lines beyond it stay.
    std::vector<char> gone;       // DeleteWhere
};

// Used in failure messages only: it gives the sizes of an edit, not its contents, since the step
// or series number leads back to those.
std::string Describe(const Edit& e) {
    static const char* const names[] = {"replace", "set", "mark", "delete where", "load", "clear"};
    std::string d = std::string(names[e.kind]) + " at " + std::to_string(e.first) + " count " +
                    std::to_string(e.count) + " with " + std::to_string(e.lines.size()) + " lines";
    if (!e.marks.empty()) d += " and marks";
    if (!e.gone.empty()) d += " over " + std::to_string(e.gone.size());
    return d;
}

// True for an empty string as well, so "" and "000" both count as no marks.
bool AllZero(const std::string& marks) { return marks.find_first_not_of('0') == std::string::npos; }

// The lines, and for each the marks the store keeps ("" for none).
struct Model {
    // Starts with one empty line, as a new store does. Both vectors keep the same length and never
    // become empty; each change below has to restore that.
    Lines lines{""};
    Lines marks{""};

    // Takes count lines out and puts the new ones in at the same place, the way ReplaceLines does.
    // The caller keeps first and count inside the text, for nothing is checked here.
    void Splice(int first, int count, const Lines& in, const Lines& inMarks) {
        // An offset, not an iterator: erase and insert would invalidate an iterator that is used
        // again afterwards.
        const auto at = static_cast<std::ptrdiff_t>(first - 1);
        lines.erase(lines.begin() + at, lines.begin() + at + count);
        marks.erase(marks.begin() + at, marks.begin() + at + count);
        lines.insert(lines.begin() + at, in.begin(), in.end());
        // One entry per incoming line, empty at first, so inMarks may be shorter than the lines or
        // missing. It must not be longer, or kept would be written past its end.
        Lines kept(in.size());
        for (std::size_t i = 0; i < inMarks.size(); ++i)
            if (!AllZero(inMarks[i])) kept[i] = inMarks[i];
        marks.insert(marks.begin() + at, kept.begin(), kept.end());
        // A text has at least one line, so taking the last one out leaves an empty line without
        // marks.
        if (lines.empty()) {
            lines = {""};
            marks = {""};
        }
    }

    void Apply(const Edit& e) {
        const std::size_t i = static_cast<std::size_t>(e.first - 1);
        switch (e.kind) {
            case Edit::Replace:
                Splice(e.first, e.count, e.lines, e.marks);
                break;
            case Edit::SetText:
                if (lines[i] == e.lines[0]) break;
                lines[i] = e.lines[0];
                // Digits stay as far as the new text reaches and "0" fills the rest: marks "12"
                // become "1" for "a" and then "1000" for "abcd".
                if (!marks[i].empty()) marks[i].resize(lines[i].size(), '0');
                break;
            case Edit::Mark:
                marks[i] = AllZero(e.lines[0]) ? "" : e.lines[0];
                break;
            case Edit::DeleteWhere:
                for (std::size_t k = e.gone.size(); k-- > 0;)
                    if (e.gone[k]) Splice(e.first + static_cast<int>(k), 1, {}, {});
                break;
            case Edit::Load:
                // A load of nothing still leaves one line.
                lines = e.lines.empty() ? Lines{""} : e.lines;
                marks = Lines(lines.size());
                break;
            case Edit::Clear:
                lines = {""};
                marks = {""};
                break;
        }
    }
};

// The same edit through the store's public operations. A new kind needs its case here and in
// Model::Apply, or the two drift apart.
void Apply(TextStore& t, const Edit& e) {
    switch (e.kind) {
        case Edit::Replace:
            ReplaceLines(t, e.first, e.count, e.lines, e.marks);
            break;
        case Edit::SetText:
            SetLine(t, e.first, e.lines[0]);
            break;
        case Edit::Mark:
            SetMarks(t, e.first, e.lines[0]);
            break;
        case Edit::DeleteWhere:
            DeleteLinesWhere(t, e.first, e.gone);
            break;
        case Edit::Load: {
            // With room to spare, as a load reads its lines.
            Lines lines;
            lines.reserve(e.lines.size() + 5);
            // Assigned into the reserved vector, not built from e.lines: the copy fits into the
            // room already there, so the vector keeps capacity beyond its size when it is moved
            // on.
            lines = e.lines;
            LoadLines(t, std::move(lines));
            break;
        }
        case Edit::Clear:
            ClearLines(t);
            break;
    }
}

// The first difference between the store and the model, or "".
std::string Differs(const TextStore& t, const Model& m) {
    const int count = static_cast<int>(m.lines.size());
    // The count is compared first because the loop below walks the store by the model's count.
    if (t.LineCount() != count)
        return "the store holds " + std::to_string(t.LineCount()) + " lines, the model " + std::to_string(count);
    std::size_t longest = 0;
    for (int n = 1; n <= count; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const std::string& line = m.lines[i];
        longest = std::max(longest, line.size());
        // The store answers with a "0" per character for a line without marks, where the model
        // holds "", so the model's side is spelled out before comparing.
        const std::string marks = m.marks[i].empty() ? std::string(line.size(), '0') : m.marks[i];
        const std::string at = "line " + std::to_string(n) + ": ";
        if (t.TextLines(n) != line) return at + "\"" + t.TextLines(n) + "\", the model \"" + line + "\"";
        if (t.LineMarks(n) != marks) return at + "marks " + std::string(t.LineMarks(n)) + ", the model " + marks;
        // Model marks that are not empty but all "0", as when "01" is cut to "0", pass either way:
        // whether the store still keeps such marks is left open.
        if (m.marks[i].empty() && t.HasMarks(n)) return at + "has marks, the model none";
        if (!AllZero(m.marks[i]) && !t.HasMarks(n)) return at + "has no marks, the model " + m.marks[i];
    }
    if (t.LongestLine() != static_cast<int>(longest))
        return "the longest line is " + std::to_string(t.LongestLine()) + ", the model " + std::to_string(longest);
    // Reading one past the end must give nothing, so lines left behind by a deletion would show up
    // here.
    if (!t.TextLines(count + 1).empty() || !t.LineMarks(count + 1).empty() || t.HasMarks(count + 1))
        return "the line after the last is not empty";
    return "";
}

// Named("m", 1, 3) gives "m1", "m2", "m3".
Lines Named(const char* prefix, int from, int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(from + i));
    return lines;
}

// Insert and Delete are both a Replace, one with no lines going and the other with none coming, so
// they share one path through the store and the model.
Edit Insert(int at, Lines lines, Lines marks = {}) { return {Edit::Replace, at, 0, std::move(lines), std::move(marks), {}}; }
Edit Delete(int first, int count) { return {Edit::Replace, first, count, {}, {}, {}}; }
Edit Replace(int first, int count, Lines lines, Lines marks = {}) {
    return {Edit::Replace, first, count, std::move(lines), std::move(marks), {}};
}
Edit Set(int n, std::string text) { return {Edit::SetText, n, 0, {std::move(text)}, {}, {}}; }
Edit Mark(int n, std::string marks) { return {Edit::Mark, n, 0, {std::move(marks)}, {}, {}}; }
Edit DeleteWhere(int first, std::vector<char> gone) { return {Edit::DeleteWhere, first, 0, {}, {}, std::move(gone)}; }
Edit Load(Lines lines) { return {Edit::Load, 1, 0, std::move(lines), {}, {}}; }
Edit Clear() { return {Edit::Clear, 1, 0, {}, {}, {}}; }

// Each series starts from ten lines "a1".."a10", lines 3 and 7 marked.
TEST(TextStoreModel, SeriesOfEditsLeaveTheLinesAndMarksOfAPlainVector) {
    struct Series {
        const char* what;
        std::vector<Edit> edits;
    };
    // Line numbers refer to the text as the edits before left it, so an edit cannot be moved or
    // dropped alone. In the series that deletes everything, Insert(5) makes eleven lines and
    // Delete(1, 11) leaves one empty line; that line slides below b0, b1 and b2, is alone again
    // after Delete(1, 3), and "c" goes in after it at 2.
    const Series series[] = {
        {"Enter again and again below one line, then Backspace back",
         {Insert(5, {"n1"}), Insert(6, {"n2"}), Insert(7, {"n3"}), Delete(7, 1), Delete(6, 1), Delete(5, 1)}},
        {"the place moving down, then up over the marked lines",
         {Insert(2, {"n1"}), Insert(9, {"n2"}, {"12"}), Delete(11, 1), Insert(1, {"n3"}), Set(4, "x"),
          Insert(12, {"n4"})}},
        {"at the top and after the last line in turns",
         {Insert(1, {"t1"}), Insert(12, {"e1"}), Delete(1, 1), Insert(12, {"e2", "e3"}), Delete(13, 1),
          Insert(1, {"t2"}, {"55"})}},
        {"more lines at once than the text held, in its middle",
         {Insert(6, Named("m", 1, 40)), Delete(3, 30), Insert(20, Named("p", 10, 25), Lines(25, "000"))}},
        {"marks made while lines came and went, then lines replaced across them",
         {Insert(4, {"n1", "n2"}), Mark(9, "77"), Mark(1, "99"), Replace(2, 5, {"r1"}, {"11"}), Mark(2, "00"),
          Set(1, "a")}},
        {"a marked line set shorter and longer", {Insert(8, {"n1"}), Set(3, "a"), Set(3, "abcd"), Set(3, "abcd")}},
        {"runs of lines dropped on both sides of the last edit",
         {Insert(5, {"n1"}), DeleteWhere(2, {1, 0, 1, 1, 0, 0, 1, 1}), Insert(3, {"n2"}),
          DeleteWhere(1, {0, 0, 0, 1})}},
        {"every line gone, then lines typed again",
         {Insert(5, {"n1"}), Delete(1, 11), Insert(1, {"b1"}), Insert(2, {"b2"}, {"33"}), Insert(1, {"b0"}),
          Delete(1, 3), Insert(2, {"c"})}},
        {"every line replaced, then one in the middle", {Replace(1, 10, Named("r", 1, 6)), Insert(4, {"n1"})}},
        {"every line dropped where", {Insert(3, {"n"}), DeleteWhere(1, std::vector<char>(11, 1)), Insert(1, {"x"})}},
        {"a load with room to spare, then edits in its middle",
         {Insert(4, {"n1"}), Load(Named("l", 1, 9)), Delete(2, 1), Insert(5, {"n2", "n3", "n4"}),
          Insert(6, Named("k", 1, 8)), Mark(5, "12"), Delete(2, 3)}},
        {"a load of nothing, then lines", {Load({}), Insert(1, {"a", "b"}), Insert(2, {"c"}, {"1"})}},
        {"the text cleared in the middle of edits", {Insert(5, {"n1"}), Clear(), Insert(1, {"a", "b"}), Delete(1, 1)}},
    };
    for (const Series& s : series) {
        SCOPED_TRACE(s.what);
        TextStore t;
        Model m;
        // The first edit replaces the single empty line of a new store. The marks have two digits
        // because "a3" and "a7" have two characters.
        const Edit start[] = {Replace(1, 1, Named("a", 1, 10)), Mark(3, "12"), Mark(7, "34")};
        for (const Edit& e : start) {
            Apply(t, e);
            m.Apply(e);
        }
        // Checked before the series begins, so that a fault in the starting text is not blamed on
        // its first edit.
        ASSERT_EQ(Differs(t, m), "");
        for (std::size_t i = 0; i < s.edits.size(); ++i) {
            Apply(t, s.edits[i]);
            m.Apply(s.edits[i]);
            // Stops at the first difference, since every later comparison would merely repeat it.
            ASSERT_EQ(Differs(t, m), "") << "after edit " << i + 1 << ": " << Describe(s.edits[i]);
        }
    }
}

// A long series drawn from a fixed seed: mostly edits near the last one,
// now and then at the ends or anywhere, over a text of a few dozen lines.
TEST(TextStoreModel, ALongSeriesAtWanderingPlacesLeavesTheLinesAndMarksOfAPlainVector) {
    std::uint32_t seed = 24;
    // Gives a number from 0 to below - 1; below must not be 0. The unsigned product wraps by
    // definition, and the shift drops the low bits, which repeat after short cycles in a generator
    // of this type.
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % below);
    };
    TextStore t;
    Model m;
    int place = 1;
    for (int step = 1; step <= 3000; ++step) {
        const int count = static_cast<int>(m.lines.size());
        // One draw in ten goes to the top, one to the end and one anywhere; the other seven move
        // the place by -3 to +3, held between 1 and count + 1.
        switch (next(10)) {
            case 0: place = 1; break;
            case 1: place = count + 1; break;
            case 2: place = 1 + next(static_cast<std::uint32_t>(count + 1)); break;
            default: place = std::clamp(place + next(7) - 3, 1, count + 1);
        }
        // The place may be count + 1, which only an insertion accepts; the other edits need a line
        // that exists.
        const int line = std::min(place, count);  // an existing line
        // Up to five blanks vary the length, and the step number makes the text new, so that
        // setting a line really changes it.
        const std::string text = std::string(static_cast<std::size_t>(next(6)), ' ') + "s" + std::to_string(step);
        const std::string digits(text.size(), static_cast<char>('0' + next(4)));
        const int pick = next(100);
        // Stands when no branch below replaces it, which is the case for picks from 82 up.
        Edit e = Set(line, text);
        if (pick < 30) {
            // One insertion in eight brings up to twenty lines, the others one or two.
            const int k = next(8) == 0 ? 1 + next(20) : 1 + next(2);
            e = Insert(place, Named(text.c_str(), 0, k));
            if (next(2))
                for (const std::string& l : e.lines) e.marks.push_back(std::string(l.size(), digits[0]));
        } else if (pick < 55 && count > 30) {
            // Deletes only above thirty lines; in a shorter text the same picks fall through to
            // the next branch and become a Replace. The minimum keeps the range from reaching past
            // the last line.
            e = Delete(line, std::min(1 + next(4), count - line + 1));
        } else if (pick < 62) {
            // Zero lines may go and zero may come, so this also covers a plain insertion, a plain
            // deletion and an edit that does nothing.
            e = Replace(line, std::min(next(4), count - line + 1), Named(text.c_str(), 0, next(3)));
        } else if (pick < 75) {
            // As long as the line itself, for SetMarks wants one mark per character. The digit may
            // be "0", which takes the marks away.
            e = Mark(line, std::string(m.lines[static_cast<std::size_t>(line - 1)].size(), digits[0]));
        } else if (pick < 80) {
            const int n = std::min(1 + next(6), count - line + 1);
            std::vector<char> gone;
            for (int i = 0; i < n; ++i) gone.push_back(static_cast<char>(next(2)));
            e = DeleteWhere(line, gone);
        } else if (pick < 81) {
            e = Delete(1, count);
        } else if (pick == 81) {
            e = Load(Named(text.c_str(), 0, 5 + next(30)));
        }
        Apply(t, e);
        m.Apply(e);
        ASSERT_EQ(Differs(t, m), "") << "after step " << step << ": " << Describe(e);
    }
}

}  // namespace
}  // namespace vrk
