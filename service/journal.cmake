# The call journal's services.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journalcontrollerinterface.h
  ${CMAKE_CURRENT_LIST_DIR}/journalservice.h ${CMAKE_CURRENT_LIST_DIR}/journalservice.cpp
)
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/labelservice.h ${CMAKE_CURRENT_LIST_DIR}/labelservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provider/journalsearchprovider.h ${CMAKE_CURRENT_LIST_DIR}/provider/journalsearchprovider.cpp
)
