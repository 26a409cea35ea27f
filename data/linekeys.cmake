# Line keys of desk phones: one key, the ordered list model and a device's set.
target_sources(vx_data PRIVATE
  keydefinition.h keydefinition.cpp
  blfsetmodel.h blfsetmodel.cpp
  blfset.h blfset.cpp
)
