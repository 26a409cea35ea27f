# The journal's audio files: the audio entry, voicemail messages and call
# recordings.
target_sources(vx_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audioentry.h ${CMAKE_CURRENT_LIST_DIR}/audioentry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voicemailentry.h ${CMAKE_CURRENT_LIST_DIR}/voicemailentry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording/record.h ${CMAKE_CURRENT_LIST_DIR}/recording/record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording/recordings.h ${CMAKE_CURRENT_LIST_DIR}/recording/recordings.cpp)
