# vx_add_sounds(<target>): generates the tone files into a "sounds" folder
# beside the target's executable, where the client looks for them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(vx_add_sounds target)
  set(folder $<TARGET_FILE_DIR:${target}>/sounds)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sounds.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/sounds/generate.py ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/sounds/generate.py
    COMMENT "Generating the tone files for ${target}")
  add_custom_target(${target}_sounds DEPENDS ${stamp})
  add_dependencies(${target} ${target}_sounds)
endfunction()
