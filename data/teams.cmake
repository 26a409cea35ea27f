# Teams (call queues): the own agent state, the agents and the waiting calls.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/teampresence.h ${CMAKE_CURRENT_LIST_DIR}/teampresence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue/teammember.h ${CMAKE_CURRENT_LIST_DIR}/queue/teammember.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue/teammembers.h ${CMAKE_CURRENT_LIST_DIR}/queue/teammembers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue/teamcallwaiting.h ${CMAKE_CURRENT_LIST_DIR}/queue/teamcallwaiting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue/teamwaitingcalls.h ${CMAKE_CURRENT_LIST_DIR}/queue/teamwaitingcalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue/teamwaitingcallsproxymodel.h ${CMAKE_CURRENT_LIST_DIR}/queue/teamwaitingcallsproxymodel.cpp)
