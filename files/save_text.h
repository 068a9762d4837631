// Saving the text: Save, Save as, Save block as, and the marks file
// beside the text. The writing never costs the old file its content when
// it fails (platform/safe_write.h); the backup of the previous version is
// made as the new file takes its place.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vrk {

struct App;
struct FileForm;
class OriginalBytes;
struct TextStore;

// Save: Save as when the text has no file name yet, else writes the text
// under CurrentFileName (after asking when another program changed the
// file since it was loaded or saved: "&Nein" writes nothing and sets
// SaveAbandoned). A text whose name found no file when it got it creates
// the file, never replacing one: when a file of that name has appeared
// since, Save as's question decides.
void SaveCommand(App& app);
// Save as (asText) or Save block as: asks for a name with the save dialog,
// then SaveAsChosen.
void SaveAsCommand(App& app, bool asText);
// What Save as does once the dialog gave `name` ("" when it was
// cancelled): asks before replacing an existing file, creates a new one,
// then writes the text (naming it) or the block.
void SaveAsChosen(App& app, const std::string& name, bool asText);
// The save dialog with the given title, in LastDirectory with the file
// filters in their order; "" when it was cancelled.
std::string ChooseFileToSave(App& app, const std::string& title, bool remember);
// Writes the text in the file's form (FileInfoState::Form) to name (a backup of the old file
// when BackUps is on, then the marks file when it is kept). True when the
// text was written; on failure the error is shown, TextModified stays and
// the old file keeps its content.
bool WriteTextFile(App& app, const std::string& name);
// Writes the marked columns of the marked lines in the text's encoding,
// each followed by the text's line break. False when nothing was written
// (no block, or the error shown).
bool WriteBlockFile(App& app, const std::string& name);
// The marks of lines 1..LineCount, each followed by CR LF, into the marks
// file of name. False (the error shown) when it could not be written.
bool WriteMarkupFile(App& app, const std::string& name);

// A save writes its bytes in pieces of about this size (a line is never
// split between two), so that the file is never in memory whole.
inline constexpr std::size_t SavePieceBytes = 1 << 20;

// The bytes of the text as a save writes them in the given form: a
// byte-order mark when the form has one, every line in the form's
// encoding, followed by its line break (the last line only when the form
// keeps a final break; an empty text without one is no bytes at all).
// A line keeps the bytes its file held as far as it is unchanged
// (files/line_bytes.h); with the form's tabs, indentation the file never
// held is written with TABs.
std::string TextFileBytes(const TextStore& t, const FileForm& form, const OriginalBytes& originals);
// The same bytes handed to `put` in order, in pieces of about
// SavePieceBytes, each with the number of the last line it ends in (a
// piece holds whole lines). False when put said false.
bool PutTextFileBytes(const TextStore& t, const FileForm& form, const OriginalBytes& originals,
                      const std::function<bool(std::string_view bytes, int line)>& put);

}  // namespace vrk
