// The emergency save: when a signal (SIGTERM, SIGHUP, SIGINT) ends the
// program, a modified text is kept in a rescue file of its own in the
// rescue directory, and the next start offers the newest such file once.
#pragma once

#include <string>

#include "platform/types.h"

namespace vrk {

struct App;

// The rescue file's name for a text: its file name ("unbenannt" for an
// unnamed text), "-", the moment as YYYYMMDD-HHMMSS and ".txt"; a counter
// above 1 goes before ".txt" as "-N" (a name already taken).
std::string RescueFileName(const std::string& currentFile, const DateTime& moment, int counter = 1);

// Writes the text in its saved form into a new file (mode 0600) of the
// rescue directory, which is made when missing and used only when its
// own levels are real directories of the user's (made 0700). Never
// replaces a file or follows a link: when anything holds the name the
// counter grows. The full name written, or "" when nothing could be
// written.
std::string WriteRescueFile(App& app);

// Removes a rescue file this run wrote (a regular file of the rescue
// directory; a link or anything else under its name stays).
void RemoveRescueFile(App& app, const std::string& file);

// The text is as it was loaded, saved or started: its fingerprint is to be
// taken (TakeKeptTextDigest) while it stays so.
void NoteKeptText(App& app);
// Takes the noted text's fingerprint when it is still unmodified; called
// every second, off the path of loading and saving.
void TakeKeptTextDigest(App& app);

// What the program does when a signal tells it to end: a modified text
// goes into a rescue file, the scratch files are deleted. Returns the
// exit code, 128 + the signal's number.
int EndOnSignal(App& app, int signal);

// The newest rescue file in dir (by the moment in its name) that no start
// has offered yet; its full name, "" when there is none. Only a regular
// file counts (no link, no directory), and only in the user's own rescue
// directory (see WriteRescueFile).
std::string NewestUnofferedRescueFile(const std::string& dir);
// Notes in dir that the file was offered, so that later starts pass it
// over (the file itself stays).
void MarkRescueFileOffered(const std::string& dir, const std::string& file);

// At start: when there is a rescue file not yet offered, asks once
// whether to open the newest; "&Ja" opens it as Open does.
void OfferRescuedText(App& app);

}  // namespace vrk
