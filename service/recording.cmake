# The journal's audio: recordings and voicemail of calls, and the file
# transfers that fetch them.
target_sources(vx_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/recordingservice.h ${CMAKE_CURRENT_LIST_DIR}/recordingservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voicemailservice.h ${CMAKE_CURRENT_LIST_DIR}/voicemailservice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filetransferservice.h ${CMAKE_CURRENT_LIST_DIR}/filetransferservice.cpp
)
