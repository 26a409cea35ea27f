# Builds the video app into a binary Qt resource file under "/bowser":
#   npm ci (only when the lock file changed), frame code from the schema,
#   the bundler, Qt's web channel client, then rcc.
# Variables: NPM NODE SOURCE_DIR PROTO_DIR OUT_DIR FRAMES_FILE QWEBCHANNEL_TOOL
#            RCC RCC_FILE HASH_HEADER
# Everything it makes goes to the build folder; the source tree gets only the
# installed packages (node_modules).

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${result}): ${command}")
  endif()
endfunction()

file(SHA256 ${SOURCE_DIR}/package-lock.json lock_hash)
set(lock_stamp ${SOURCE_DIR}/node_modules/.vx-lock-sha256)
set(installed_hash "")
if(EXISTS ${lock_stamp})
  file(READ ${lock_stamp} installed_hash)
endif()
if(NOT installed_hash STREQUAL lock_hash)
  message(STATUS "Installing the video app's packages (npm ci)")
  run(${NPM} ci --no-audit --no-fund --loglevel=error)
  file(WRITE ${lock_stamp} ${lock_hash})
endif()

set(ENV{VX_PROTO_DIR} ${PROTO_DIR})
run(${NODE} scripts/genproto.mjs ${FRAMES_FILE})
set(ENV{VX_FRAMES_JS} ${FRAMES_FILE})
set(ENV{VX_BOWSER_OUT} ${OUT_DIR})
run(${NODE} node_modules/vite/bin/vite.js build --logLevel warn)
file(MAKE_DIRECTORY ${OUT_DIR}/src/thirdparty)
run(${QWEBCHANNEL_TOOL} ${OUT_DIR}/src/thirdparty/qwebchannel.js)

file(GLOB_RECURSE files RELATIVE ${OUT_DIR} ${OUT_DIR}/*)
list(SORT files)
set(qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/bowser\">\n")
foreach(file ${files})
  string(APPEND qrc "  <file alias=\"${file}\">${OUT_DIR}/${file}</file>\n")
endforeach()
string(APPEND qrc "</qresource>\n</RCC>\n")
get_filename_component(rcc_dir ${RCC_FILE} DIRECTORY)
file(WRITE ${rcc_dir}/bowser.qrc "${qrc}")
# Pictures, fonts and WebAssembly are served as they are.
execute_process(COMMAND ${RCC} --binary --threshold 30 -o ${RCC_FILE}.tmp ${rcc_dir}/bowser.qrc RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "rcc failed")
endif()
file(RENAME ${RCC_FILE}.tmp ${RCC_FILE})
file(SHA256 ${RCC_FILE} rcc_hash)
file(WRITE ${HASH_HEADER} "// Changes with the resource file, so that cached objects follow it.\n#define VX_BOWSER_RCC_HASH \"${rcc_hash}\"\n")
