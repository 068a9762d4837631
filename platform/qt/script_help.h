// The script's action on the help window: `help click N`, a left click
// on line N (from 1) of the text it shows, given to the window as the
// window system gives a real one.
#pragma once

#include <string>

namespace vrk {

class HelpViewer;

// help: the help window, nullptr when none was made. False with the
// reason when the action cannot be carried out.
bool HelpAction(HelpViewer* help, const std::string& args, std::string& error);

}  // namespace vrk
