# Status profiles: the profile service with the wire conversion.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/profileservice.h ${CMAKE_CURRENT_LIST_DIR}/profileservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profileconversion.cpp)
