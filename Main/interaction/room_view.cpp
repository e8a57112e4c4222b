/*
 * Defines the virtual destructor through which implementations can be deleted as room_view.
 */
#include "Main/interaction/room_view.h"

room_view::~room_view() = default;
