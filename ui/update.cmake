# Self-update: the update check and download, the update controller with its
# channels. The update service's origin is a setting of the build.
target_sources(vx_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/vxhttpupdatedownloader.h ${CMAKE_CURRENT_LIST_DIR}/vxhttpupdatedownloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updatecontroller.h ${CMAKE_CURRENT_LIST_DIR}/updatecontroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updatecontrollerchannels.cpp
)
set(VX_UPDATE_SERVICE_URL "https://update.vesmor.net" CACHE STRING "Update service origin (scheme and host)")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/vxhttpupdatedownloader.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VX_UPDATE_SERVICE_URL="${VX_UPDATE_SERVICE_URL}")
