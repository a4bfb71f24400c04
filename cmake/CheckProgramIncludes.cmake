# Neither program includes the other's headers: files of the design program (design/,
# apps/mur5) include nothing from silencer/, files of the silencer program (silencer/, apps/rq)
# nothing from design/.
#   cmake -DSOURCE_DIR=<source top> -P cmake/CheckProgramIncludes.cmake
# Prints every offending include and fails when there is one.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source top> -P CheckProgramIncludes.cmake")
endif()

set(violations 0)

# folders: the program's folders; foreign: the first folder of the other program's includes.
function(check_program folders foreign)
  set(patterns)
  foreach(folder ${folders})
    foreach(ext h hpp cpp cc inc)
      list(APPEND patterns ${SOURCE_DIR}/${folder}/*.${ext})
    endforeach()
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${patterns})
  set(found ${violations})
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${foreign}/")
    foreach(line ${lines})
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      string(STRIP "${line}" line)
      message("${shown}: ${line}")
      math(EXPR found "${found} + 1")
    endforeach()
  endforeach()
  set(violations ${found} PARENT_SCOPE)
endfunction()

check_program("design;apps/mur5" silencer)
check_program("silencer;apps/rq" design)

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) of the other program's headers (listed above)")
endif()
