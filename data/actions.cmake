# The user's call actions: programs and web addresses run with a call's data.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/action.h ${CMAKE_CURRENT_LIST_DIR}/action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appaction.h ${CMAKE_CURRENT_LIST_DIR}/appaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/urlaction.h ${CMAKE_CURRENT_LIST_DIR}/urlaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action/actioniconlist.h ${CMAKE_CURRENT_LIST_DIR}/action/actioniconlist.cpp)
