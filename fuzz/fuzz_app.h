// What every fuzz target shares: a fresh editor on the fake host for each
// input, a scratch directory for the readers that take a file name, and
// dialog answers drawn from the input.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"

namespace vrk::fuzz {

// The scratch directory of this process, with a trailing separator: made
// at the first call, removed with everything in it when the process ends.
const std::string& ScratchDir();
// Writes a file of these bytes into the scratch directory (name may hold
// a subdirectory, which is made) and returns its full name.
std::string WriteScratch(const std::string& name, const std::string& bytes);

// An editor with a main window of 640 x 480 client pixels and the editor
// font laid out, its program and Windows directories the scratch
// directory, a block scratch file in place.
class Editor {
public:
    Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Queues answers for the dialogs to come: each presses one of the
    // open dialog's enabled buttons, picked by a byte of the input; when
    // they are used up, every further dialog is left with Escape.
    void QueueAnswers(FuzzedDataProvider& input, int count);
    // The text's lines 1..LineCount.
    std::vector<std::string> Lines() const;
    // Replaces the text by these lines (at least one, each cut to the
    // widest line the store holds).
    void SetLines(const std::vector<std::string>& lines);

    FakeHost host;
    App app{host};
};

// The input split into lines at LF (a CR before it dropped), at most max
// of them.
std::vector<std::string> SplitLines(const std::string& bytes, std::size_t max);

// What inserting the clipbook entry whose lines start at index `from`
// types, up to its end line; line breaks as "\n".
std::string TypedEntry(const std::vector<std::string>& lines, std::size_t from);

}  // namespace vrk::fuzz
