# The call journal's services.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journalcontrollerinterface.h
  ${CMAKE_CURRENT_LIST_DIR}/journalservice.h ${CMAKE_CURRENT_LIST_DIR}/journalservice.cpp
)
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/labelservice.h ${CMAKE_CURRENT_LIST_DIR}/labelservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provider/journalsearchprovider.h ${CMAKE_CURRENT_LIST_DIR}/provider/journalsearchprovider.cpp
)
# Notes, symbol changes and read marks from the server, and the messenger
# store as far as the journal reads and marks messenger entries.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/noteservice.h ${CMAKE_CURRENT_LIST_DIR}/noteservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whatsappcontrollerinterface.h
  ${CMAKE_CURRENT_LIST_DIR}/store/whatsappstore.h ${CMAKE_CURRENT_LIST_DIR}/store/whatsappstore.cpp)
# The messenger service: sending, templates, handled marks and the
# messenger events.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/whatsappservice.h ${CMAKE_CURRENT_LIST_DIR}/whatsappservice.cpp)
