// The twenty conversions of the block menu, A to T (menu ids 250..269 in
// that order). Each works on the marked block only and does nothing
// without one.
#pragma once

namespace vrk {

struct App;

// Runs conversion `item`, 'A'..'T'; any other letter does nothing.
void ConvertBlock(App& app, char item);
// The conversion of a menu id 250..269; false for any other id.
bool BlockConversionCommand(App& app, int id);

}  // namespace vrk
