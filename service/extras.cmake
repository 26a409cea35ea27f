# Own account actions, own avatar and initials avatars, the HTTP relay, the
# thin-client takeover and the websocket adapter.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/httpservice.h ${CMAKE_CURRENT_LIST_DIR}/httpservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/initialsavatar.h ${CMAKE_CURRENT_LIST_DIR}/initialsavatar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ownaccountactions.h ${CMAKE_CURRENT_LIST_DIR}/ownaccountactions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thinclientservice.h ${CMAKE_CURRENT_LIST_DIR}/thinclientservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websocketadapter.h ${CMAKE_CURRENT_LIST_DIR}/websocketadapter.cpp
)
# The websocket adapter compares its secrets in constant time.
target_link_libraries(vx_service PRIVATE OpenSSL::Crypto)
