# The journal store, and the journal data types it writes and reads back.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journalstore.h
  ${CMAKE_CURRENT_LIST_DIR}/journalstoresql.h
  ${CMAKE_CURRENT_LIST_DIR}/journalstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journalstoresearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journalstoreannotations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journalmigration.h
  ${CMAKE_CURRENT_LIST_DIR}/journalmigration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notestore.h
  ${CMAKE_CURRENT_LIST_DIR}/notestore.cpp)
# The filter condition reads the quick filter the journal view selected,
# through an interface its controller implements.
target_sources(vx_service PRIVATE ${CMAKE_CURRENT_LIST_DIR}/journalquickfilter.h)
# The phone-number normalisation shapes the number search.
target_link_libraries(vx_service PUBLIC vx_util)
