# The device service: the sound devices of the SIP stack and of Qt
# multimedia. It reaches the SIP stack through the softphone's jobs.
add_library(vx_devices ${VX_LAYER_LIBRARY_TYPE}
  deviceservice.h deviceservice.cpp
)
target_include_directories(vx_devices PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vx_devices PUBLIC Qt6::Core vx_audiodevice vx_service vx_softphone vx_data vx_proto)
