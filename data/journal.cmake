# The call journal's data: entries, labels, annotations and the journal models.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui/journalfilteroptions.h
  ${CMAKE_CURRENT_LIST_DIR}/label.h ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journalannotation.h ${CMAKE_CURRENT_LIST_DIR}/journalannotation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journalentry.h ${CMAKE_CURRENT_LIST_DIR}/journalentry.cpp)
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui/abstractsqljournal.h ${CMAKE_CURRENT_LIST_DIR}/ui/abstractsqljournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/journalfiltermodel.h ${CMAKE_CURRENT_LIST_DIR}/ui/journalfiltermodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/sqljournal.h ${CMAKE_CURRENT_LIST_DIR}/ui/sqljournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/teamsqljournal.h ${CMAKE_CURRENT_LIST_DIR}/ui/teamsqljournal.cpp)
# The messenger entries and the lines of one conversation, as far as the
# journal and its notes use them.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/whatsappentry.h ${CMAKE_CURRENT_LIST_DIR}/whatsappentry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/whatsappjournal.h ${CMAKE_CURRENT_LIST_DIR}/ui/whatsappjournal.cpp)
# The messenger's message templates and their placeholders.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/whatsapptemplate.h ${CMAKE_CURRENT_LIST_DIR}/whatsapptemplate.cpp)
# The note symbols the pickers offer.
target_sources(vx_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/notesymbollist.h ${CMAKE_CURRENT_LIST_DIR}/notesymbollist.cpp)
