# Search providers: the contacts source of the global search.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/provider/contactssearchprovider.h
  ${CMAKE_CURRENT_LIST_DIR}/provider/contactssearchprovider.cpp
)
