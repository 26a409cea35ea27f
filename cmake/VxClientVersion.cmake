# Writes OUTPUT, the one source that holds the build's version text, and
# touches it only when the text changes, so that a new commit recompiles
# that source alone. Run as a script at every build:
#   cmake -DVERSION=<text or empty> -DDEVELOPMENT_MAJOR=<n> -DGIT=<git>
#         -DSOURCE_DIR=<tree> -DOUTPUT=<file> -P VxClientVersion.cmake
# A release build gives VERSION. Without it the text is a development
# build's, "<major>.D<commits>_<commit>", taken from the git checkout the
# tree is; outside of one it is "<major>.D0".
if(VERSION STREQUAL "")
  set(VERSION "${DEVELOPMENT_MAJOR}.D0")
  if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                    OUTPUT_VARIABLE top RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${SOURCE_DIR}" tree)
    endif()
    # Only the project's own checkout counts, not one the unpacked tree
    # happens to lie in.
    if(NOT failed AND top STREQUAL tree)
      execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-list --count HEAD
                      OUTPUT_VARIABLE commits RESULT_VARIABLE failed_count
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=9 HEAD
                      OUTPUT_VARIABLE commit RESULT_VARIABLE failed_commit
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT failed_count AND NOT failed_commit AND commits MATCHES "^[0-9]+$" AND commit MATCHES "^[0-9a-f]+$")
        set(VERSION "${DEVELOPMENT_MAJOR}.D${commits}_${commit}")
      endif()
    endif()
  endif()
endif()

set(text "// Written by cmake/VxClientVersion.cmake at every build; not edited.
#include \"service/clientversion.h\"

const char *vx::clientVersionText()
{
    return \"${VERSION}\";
}
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
