# Sign-in: secrets at rest, the stored login details, proxy, token
# authentication and the browser sign-in with its local reply listener.
find_package(Qt6Keychain REQUIRED GLOBAL)
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/secretstore.h ${CMAKE_CURRENT_LIST_DIR}/secretstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storedpassword.h ${CMAKE_CURRENT_LIST_DIR}/storedpassword.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storedlogindetails.cpp
  ${CMAKE_CURRENT_LIST_DIR}/proxyservice.h ${CMAKE_CURRENT_LIST_DIR}/proxyservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/authv3handler.h ${CMAKE_CURRENT_LIST_DIR}/authv3handler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vesmorqoauthhttpserverreplyhandler.h
  ${CMAKE_CURRENT_LIST_DIR}/vesmorqoauthhttpserverreplyhandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oauthflow.h ${CMAKE_CURRENT_LIST_DIR}/oauthflow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oauthservice.h ${CMAKE_CURRENT_LIST_DIR}/oauthservice.cpp
)
target_link_libraries(vx_service PUBLIC Qt6::Network Qt6::NetworkAuth Qt6::Gui Qt6::DBus Qt6Keychain::Qt6Keychain)
