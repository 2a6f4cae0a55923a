#pragma once

#include <string>

namespace vh {

/// A file that a step of the content build made. Its name is relative to the folder that it belongs in.
struct OutputFile {
    std::string Name;
    std::string Bytes;
};

}  // namespace vh
