# Phonebooks and search: the company and private phonebook services, the
# phonebook search, the resolve service and the base classes of resolve
# providers.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/abstractphonebookservice.h ${CMAKE_CURRENT_LIST_DIR}/abstractphonebookservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/phonebookservices.h ${CMAKE_CURRENT_LIST_DIR}/phonebookservices.cpp

  ${CMAKE_CURRENT_LIST_DIR}/resolveservice.h ${CMAKE_CURRENT_LIST_DIR}/resolveservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provider/phonebooksearchprovider.h ${CMAKE_CURRENT_LIST_DIR}/provider/phonebooksearchprovider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provider/vesmorphonebooksearchprovider.h
  ${CMAKE_CURRENT_LIST_DIR}/provider/vesmorphonebooksearchprovider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provider/abstractresolveprovider.h ${CMAKE_CURRENT_LIST_DIR}/provider/abstractresolveprovider.cpp
)
