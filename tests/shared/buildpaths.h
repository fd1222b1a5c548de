// Folders and programs of this checkout and build, for the tests and benchmarks: each
// program using them defines the ones it needs in a small source file that CMake writes
// into the build folder (nevko_build_paths, cmake/NevkoBuildPaths.cmake). Keeping them out
// of the compile definitions lets a clone in another folder compile every other file to
// the same object and find it in the compiler cache.
#pragma once

#include <QString>

namespace buildpaths {

// Absolute paths without a trailing slash.
extern const char* const kSourceDir;   // the source tree
extern const char* const kBuildDir;    // the top build folder
extern const char* const kProgram;     // the program (application tests)
extern const char* const kTexgen;      // the texture generator, "" when not built (benchmarks)
extern const char* const kPipelineRun; // the one-merge program (benchmarks)
extern const char* const kPeersDir;    // the peer programs of the reference rows (benchmarks)

// kSourceDir or kBuildDir followed by `relative` (which starts with "/").
inline QString InSource(const char* relative)
{
    return QString::fromUtf8(kSourceDir) + QString::fromUtf8(relative);
}
inline QString InBuild(const char* relative)
{
    return QString::fromUtf8(kBuildDir) + QString::fromUtf8(relative);
}

} // namespace buildpaths
