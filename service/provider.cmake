# Search providers: the contacts and chat sources of the global search.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/provider/contactssearchprovider.h
  ${CMAKE_CURRENT_LIST_DIR}/provider/contactssearchprovider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provider/chatsearchprovider.h
  ${CMAKE_CURRENT_LIST_DIR}/provider/chatsearchprovider.cpp
)
