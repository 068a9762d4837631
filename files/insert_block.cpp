#include "files/insert_block.h"

namespace vrk {

// The insertion comes with loading files.
void InsertFileAsBlock(App&, const std::string&, bool) {}

}  // namespace vrk
