# Status profiles: the profile with its actions and triggers, the account's
# list of profiles and the colour and icon choices.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/profile/profile.h ${CMAKE_CURRENT_LIST_DIR}/profile/profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/abstractprofileaction.h ${CMAKE_CURRENT_LIST_DIR}/profile/abstractprofileaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/changefollowmeaction.h ${CMAKE_CURRENT_LIST_DIR}/profile/changefollowmeaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/profileactionkinds.h ${CMAKE_CURRENT_LIST_DIR}/profile/profileactionkinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/abstractprofiletrigger.h ${CMAKE_CURRENT_LIST_DIR}/profile/abstractprofiletrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/profiletimetrigger.h ${CMAKE_CURRENT_LIST_DIR}/profile/profiletimetrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/msteamsincalltrigger.h ${CMAKE_CURRENT_LIST_DIR}/profile/msteamsincalltrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/profileactionlist.h ${CMAKE_CURRENT_LIST_DIR}/profile/profileactionlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/profiletriggerlist.h ${CMAKE_CURRENT_LIST_DIR}/profile/profiletriggerlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile/statuslists.h ${CMAKE_CURRENT_LIST_DIR}/profile/statuslists.cpp)
