# Server connection: transport, watchdog, reply dispatch, event stream,
# session handshake and the connection state machine.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/abstractconnectiontransport.h ${CMAKE_CURRENT_LIST_DIR}/abstractconnectiontransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websocketconnectiontransport.h ${CMAKE_CURRENT_LIST_DIR}/websocketconnectiontransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websocketclient.h ${CMAKE_CURRENT_LIST_DIR}/websocketclient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websocketwatchdog.h ${CMAKE_CURRENT_LIST_DIR}/websocketwatchdog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/protocollog.h ${CMAKE_CURRENT_LIST_DIR}/protocollog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/servermessagelistener.h ${CMAKE_CURRENT_LIST_DIR}/servermessagelistener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/servermessagedispatcher.h ${CMAKE_CURRENT_LIST_DIR}/servermessagedispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connectionservice.h ${CMAKE_CURRENT_LIST_DIR}/connectionservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventservice.h ${CMAKE_CURRENT_LIST_DIR}/eventservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transportstatemachine.h ${CMAKE_CURRENT_LIST_DIR}/transportstatemachine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/identityservice.h ${CMAKE_CURRENT_LIST_DIR}/identityservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chatservice.h ${CMAKE_CURRENT_LIST_DIR}/chatservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/groupservice.h ${CMAKE_CURRENT_LIST_DIR}/groupservice.cpp
)
target_link_libraries(vx_service PUBLIC Qt6::WebSockets Qt6::StateMachine)
