#pragma once

// Files beside the program, relative to the data root that start-up makes the working
// directory.
namespace Paths {

inline constexpr const char* kApConfig = "./modules/setting/apConfig.bin";
inline constexpr const char* kApConfigDefault = "./modules/setting/apConfigD.bin";

} // namespace Paths
