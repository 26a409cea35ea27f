# Self-update: the update check and download, the update controller with its
# channels. The update service's origin is a setting of the build.
target_sources(vx_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/vxhttpupdatedownloader.h ${CMAKE_CURRENT_LIST_DIR}/vxhttpupdatedownloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updatecontroller.h ${CMAKE_CURRENT_LIST_DIR}/updatecontroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updatecontrollerchannels.cpp
)
# Empty by default: a deployment names its update service (an https origin);
# without one the client checks for no update.
set(VX_UPDATE_SERVICE_URL "" CACHE STRING "Update service origin (https and host; empty: none)")
# Build folders configured before kept the former placeholder default.
if(VX_UPDATE_SERVICE_URL STREQUAL "https://update.vesmor.net")
  set_property(CACHE VX_UPDATE_SERVICE_URL PROPERTY VALUE "")
endif()
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/vxhttpupdatedownloader.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VX_UPDATE_SERVICE_URL="${VX_UPDATE_SERVICE_URL}")
