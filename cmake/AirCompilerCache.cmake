# Compiles through ccache when it is installed (scripts/setup.sh installs it); -DAIR_CCACHE=OFF
# compiles directly. The cache is shared by every build folder and every clone of this user:
# - paths under the source top are hashed relative to the build folder (CCACHE_BASEDIR), so
#   a clone in another folder gets the same hashes;
# - debug information names the source top ".", so that the working folder, which ccache hashes
#   for -g builds, is the same in every clone;
# - the precompiled headers need the pch sloppiness (ccache cannot see __TIME__ or a #define
#   behind them, and the .gch is newer than the sources that use it);
# - the inode cache keeps the hash of each unchanged file, so that a hit does not hash the
#   precompiled header (100-300 MB) again: a hit takes 0.02 s instead of 0.3 s;
# - the depend mode takes the included files from the compiler's own dependency file (-MD,
#   which every Ninja compile writes) instead of running the preprocessor once more on every
#   miss: about a sixteenth of a compile's CPU time saved on each source of a first build.
#   Only a header change that leaves the preprocessed text alike (a comment) now misses.
# The settings reach ccache through the plain env program: through "cmake -E env" every
# compile first started CMake itself (some 0.05-0.1 s of CPU, most of it system time).
option(AIR_CCACHE "Compile through ccache when it is installed" ON)
find_program(AIR_CCACHE_PROGRAM ccache)
find_program(AIR_ENV_PROGRAM env)
mark_as_advanced(AIR_CCACHE_PROGRAM AIR_ENV_PROGRAM)

if(AIR_CCACHE AND AIR_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  if(AIR_ENV_PROGRAM)
    set(AIR_ENV_LAUNCHER ${AIR_ENV_PROGRAM})
  else()
    set(AIR_ENV_LAUNCHER ${CMAKE_COMMAND} -E env)
  endif()
  set(AIR_CCACHE_LAUNCHER
    ${AIR_ENV_LAUNCHER}
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_INODECACHE=true
    CCACHE_DEPEND=true
    ${AIR_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${AIR_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${AIR_CCACHE_LAUNCHER})
  add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
