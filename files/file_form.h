// The form a text file has on disk: its encoding (UTF-8, perhaps with a
// byte-order mark, or cp1252), its line ends (CR LF or LF), whether its
// last line ends with a line break and whether it indents with TABs; and
// whether the text holds all of it. The text in memory is always cp1252
// lines without TABs; loading notes the form and saving writes the lines
// back in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vrk {

// Without a value: cp1252 lines each followed by CR LF, the program's own
// form; new texts take theirs from the settings (NewTextForm).
struct FileForm {
    bool utf8 = false;       // UTF-8 on disk, else cp1252 byte for byte
    bool bom = false;        // UTF-8 with a byte-order mark before the text
    bool crlf = true;        // lines end in CR LF, else in LF
    bool finalBreak = true;  // the last line is followed by a line break too
    // Indentation the file never held (new lines, changed indentation of
    // lines indented with TABs) is written with TABs.
    bool tabs = false;
    // Lines loaded with TABs get their TABs back where they are unchanged;
    // off once the user turned TABs off: every TAB is written as blanks.
    bool originalTabs = true;
    // The text holds the whole file: no line was left out, split or cut.
    bool complete = true;

    bool operator==(const FileForm&) const = default;
};

// The four forms of new texts as the settings file names them; the first
// is the default.
inline constexpr const char* NewTextFormNames[] = {"UTF-8 LF", "UTF-8 CRLF", "ANSI CRLF", "ANSI LF"};

// The form of a new text for a setting's value (case and surrounding
// blanks do not matter); any other value gives UTF-8 LF.
FileForm NewTextForm(std::string_view setting);
// The setting's written form of a value: one of NewTextFormNames.
std::string NewTextFormName(std::string_view setting);

class FileReader;

// What the bytes of a file tell about its form, gathered chunk by chunk.
class FormScanner {
public:
    // The next bytes of the file, in order.
    void Feed(std::string_view bytes);
    // Keeps the cp1252 form of the text (after a byte-order mark) while
    // the bytes may be UTF-8 and it stays within limit bytes.
    void KeepText(std::size_t limit);
    // The kept cp1252 text of a UTF-8 file without foreign characters;
    // false when none was kept to the end.
    bool TakeText(std::string& text);

    long long Size() const { return size_; }
    // Well-formed UTF-8 with at least one multi-byte sequence (the
    // byte-order mark counts).
    bool IsUtf8() const { return valid_ && multiByte_ && pending_.empty(); }
    // It starts with the UTF-8 byte-order mark.
    bool HasBom() const { return bom_; }
    // UTF-8 holding a character cp1252 cannot show (the mark aside).
    bool HasForeignCharacters() const { return IsUtf8() && foreign_; }
    long long CrLfBreaks() const { return crlf_; }
    long long LfBreaks() const { return lf_; }
    // The last byte is LF.
    bool EndsWithBreak() const { return lastByte_ == '\n'; }

    // The form the file has; lineEnds gives the line ends when the file
    // holds no line break at all. A file with foreign characters comes as
    // cp1252 (its bytes as they are).
    FileForm Form(const FileForm& lineEnds) const;

private:
    // The UTF-8 checks of one chunk, writing the cp1252 form to o while
    // it is not null; false once the bytes are no UTF-8.
    bool ScanChunk(std::string_view bytes, long long start, char*& out);
    char* ScanBytes(std::string_view bytes, long long start, char* o, bool& more);
    void StopKeeping();

    bool keep_ = false;
    std::size_t keepLimit_ = 0;
    std::string text_;

    long long size_ = 0;
    bool valid_ = true;
    bool multiByte_ = false;
    bool bom_ = false;
    bool foreign_ = false;
    long long crlf_ = 0;
    long long lf_ = 0;
    char lastByte_ = 0;
    std::string head_;     // the first three bytes
    std::string pending_;  // the start of a sequence the last chunk cut off
};

// Whether a file of that name is indented with TABs by its nature: the
// files make reads its recipes from (Makefile, GNUmakefile, *.mk) and Go
// sources (*.go), in any case.
bool NamesTabIndentedFile(const std::string& name);

// Feeds the whole of an open file to the scanner, in pieces; false when a
// read failed (reader.error() tells why).
bool ScanFileForm(FileReader& reader, FormScanner& scan);
// The same, but once more than `breaks` line breaks are seen, only about
// lookAhead bytes more, up to a line break: a file with more lines than
// can be kept is told by its first lines. Size() < reader.Size()
// afterwards when the scan stopped early (what was fed ends at an LF).
bool ScanFileForm(FileReader& reader, FormScanner& scan, long long breaks, long long lookAhead);

// Appends the cp1252 text in the form's encoding.
void AppendInForm(std::string& out, std::string_view cp1252, const FileForm& form);
// The line break of the form.
inline const char* LineBreakOf(const FileForm& form) { return form.crlf ? "\r\n" : "\n"; }
// The byte-order mark a file of this form starts with ("" for none).
inline const char* BomOf(const FileForm& form) { return form.utf8 && form.bom ? "\xEF\xBB\xBF" : ""; }

}  // namespace vrk
