# Contacts: the contact service (list synchronisation, pushed events,
# contact-detail subscriptions, own status) and the contact factories.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/contactservice.h ${CMAKE_CURRENT_LIST_DIR}/contactservice_p.h
  ${CMAKE_CURRENT_LIST_DIR}/contactservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contactevents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contactlistapply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contactsubscriptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/abstractcontactfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/abstractcontactfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/contactfactorylist.h ${CMAKE_CURRENT_LIST_DIR}/factory/contactfactorylist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/userfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/userfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/groupfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/groupfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/teamfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/teamfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/phonebookfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/phonebookfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/guestfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/guestfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/extensionswitchfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/extensionswitchfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/doorbellfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/doorbellfactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory/aiagentfactory.h ${CMAKE_CURRENT_LIST_DIR}/factory/aiagentfactory.cpp
)
