# Compiles through ccache when it is installed (scripts/setup.sh installs it); -DAIR_CCACHE=OFF
# compiles directly. The cache is shared by every build folder and every clone of this user:
# - paths under the source top are hashed relative to the build folder (CCACHE_BASEDIR), so
#   a clone in another folder gets the same hashes;
# - debug information names the source top ".", so that the working folder, which ccache hashes
#   for -g builds, is the same in every clone;
# - the precompiled headers need the pch sloppiness (ccache cannot see __TIME__ or a #define
#   behind them, and the .gch is newer than the sources that use it);
# - the inode cache keeps the hash of each unchanged file, so that a hit does not hash the
#   precompiled header (100-300 MB) again: a hit takes 0.02 s instead of 0.3 s.
option(AIR_CCACHE "Compile through ccache when it is installed" ON)
find_program(AIR_CCACHE_PROGRAM ccache)
mark_as_advanced(AIR_CCACHE_PROGRAM)

if(AIR_CCACHE AND AIR_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(AIR_CCACHE_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_INODECACHE=true
    ${AIR_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${AIR_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${AIR_CCACHE_LAUNCHER})
  add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
