#pragma once
// `fivedays bake --scene NAME`: builds a scene's navigation mesh and stores it beside the scene's
// files, so that loading the scene needs no rebuild (see bake.cpp).

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

int runBake(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
