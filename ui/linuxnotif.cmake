# Desktop notifications through the notification service: the kind that
# needs the fax job of this layer (the others live in platform/).
target_sources(vx_ui PRIVATE
  notifications/linuxpdfjobnotification.h notifications/linuxpdfjobnotification.cpp
)
