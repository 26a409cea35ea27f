# Teams (call queues): agent commands, queue events and waiting-call pickup.
target_sources(vx_service PRIVATE ${CMAKE_CURRENT_LIST_DIR}/teamservice.h ${CMAKE_CURRENT_LIST_DIR}/teamservice.cpp)
