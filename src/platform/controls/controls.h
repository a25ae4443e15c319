#pragma once

// Every control kind of the platform layer, for form classes.
#include "platform/controls/application.h"
#include "platform/controls/basic_controls.h"
#include "platform/controls/control_array.h"
#include "platform/controls/file_controls.h"
#include "platform/controls/form.h"
#include "platform/controls/grid.h"
#include "platform/controls/list_box.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/web_controls.h"
