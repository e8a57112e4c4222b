/* Prints what a program run could find left on an X display by the runs
 * before it: the root window's children and properties, the pointer's place
 * and buttons, the modifiers and keys held, the input focus, the owners of
 * the usual selections, the screen saver's and the pointer's settings and a
 * sum of the keyboard and modifier maps. support/own_display.sh keeps a
 * display server for the next run only while this text is the one the
 * server printed when it was new. With no window left it gives the focus
 * back to the pointer's window, as on a new server, and it starts the screen
 * saver's clock again.
 * Exits 1 when the display cannot be opened.
 * Usage: zel_display_state (on $DISPLAY) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

static unsigned long display_state_sum(const unsigned char* bytes, int length, unsigned long sum)
{
    for (int i = 0; i < length; ++i) {
        sum = sum * 131u + bytes[i];
    }
    return sum;
}

static int display_state_compare_names(const void* a, const void* b)
{
    return strcmp(*(char* const*)a, *(char* const*)b);
}

static xcb_atom_t display_state_atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return atom;
}

int main(void)
{
    int screen_number = 0;
    xcb_connection_t* c = xcb_connect(NULL, &screen_number);
    if (!c || xcb_connection_has_error(c)) {
        fprintf(stderr, "zel_display_state: cannot open the display \"%s\"\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen_number && screens.rem; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;

    /* The focus that a run's window took goes back to the root when the
     * window goes (its revert-to); a new server has it follow the pointer.
     * With no window left, it follows the pointer again. */
    xcb_query_tree_reply_t* before = xcb_query_tree_reply(c, xcb_query_tree(c, root), NULL);
    if (before && xcb_query_tree_children_length(before) == 0) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    }
    free(before);

    /* Ask everything first, then read the answers: one round trip or so. */
    xcb_query_tree_cookie_t tree = xcb_query_tree(c, root);
    xcb_list_properties_cookie_t properties = xcb_list_properties(c, root);
    xcb_query_pointer_cookie_t pointer = xcb_query_pointer(c, root);
    xcb_get_input_focus_cookie_t focus = xcb_get_input_focus(c);
    xcb_query_keymap_cookie_t keymap = xcb_query_keymap(c);
    xcb_get_screen_saver_cookie_t saver = xcb_get_screen_saver(c);
    xcb_get_pointer_control_cookie_t control = xcb_get_pointer_control(c);
    xcb_get_modifier_mapping_cookie_t modifiers = xcb_get_modifier_mapping(c);
    const uint8_t first_key = setup->min_keycode;
    xcb_get_keyboard_mapping_cookie_t keys =
        xcb_get_keyboard_mapping(c, first_key, (uint8_t)(setup->max_keycode - first_key + 1));

    xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, tree, NULL);
    printf("windows %d\n", t ? (int)xcb_query_tree_children_length(t) : -1);
    free(t);

    xcb_list_properties_reply_t* p = xcb_list_properties_reply(c, properties, NULL);
    const int count = p ? xcb_list_properties_atoms_length(p) : 0;
    xcb_atom_t* atoms = p ? xcb_list_properties_atoms(p) : NULL;
    xcb_get_atom_name_cookie_t* name_cookies = calloc((size_t)count + 1, sizeof *name_cookies);
    char** names = calloc((size_t)count + 1, sizeof *names);
    for (int i = 0; i < count; ++i) {
        name_cookies[i] = xcb_get_atom_name(c, atoms[i]);
    }
    for (int i = 0; i < count; ++i) {
        xcb_get_atom_name_reply_t* n = xcb_get_atom_name_reply(c, name_cookies[i], NULL);
        const int length = n ? xcb_get_atom_name_name_length(n) : 0;
        names[i] = calloc((size_t)length + 1, 1);
        if (n) {
            memcpy(names[i], xcb_get_atom_name_name(n), (size_t)length);
        }
        free(n);
    }
    qsort(names, (size_t)count, sizeof *names, display_state_compare_names);
    printf("root properties");
    for (int i = 0; i < count; ++i) {
        printf(" %s", names[i]);
        free(names[i]);
    }
    printf("\n");
    free(names);
    free(name_cookies);
    free(p);

    xcb_query_pointer_reply_t* q = xcb_query_pointer_reply(c, pointer, NULL);
    if (q) {
        printf("pointer %d %d, buttons and modifiers %04x\n", q->root_x, q->root_y, q->mask);
    }
    free(q);
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, focus, NULL);
    if (f) {
        printf("focus %u, revert %u\n", (unsigned)f->focus, (unsigned)f->revert_to);
    }
    free(f);
    xcb_query_keymap_reply_t* k = xcb_query_keymap_reply(c, keymap, NULL);
    if (k) {
        printf("keys held");
        for (int i = 0; i < 32; ++i) {
            printf("%02x", k->keys[i]);
        }
        printf("\n");
    }
    free(k);
    xcb_get_screen_saver_reply_t* s = xcb_get_screen_saver_reply(c, saver, NULL);
    if (s) {
        printf("screen saver %u %u %u %u\n", s->timeout, s->interval, s->prefer_blanking, s->allow_exposures);
    }
    free(s);
    xcb_get_pointer_control_reply_t* a = xcb_get_pointer_control_reply(c, control, NULL);
    if (a) {
        printf("pointer control %u/%u %u\n", a->acceleration_numerator, a->acceleration_denominator, a->threshold);
    }
    free(a);
    unsigned long sum = 5381u;
    xcb_get_modifier_mapping_reply_t* m = xcb_get_modifier_mapping_reply(c, modifiers, NULL);
    if (m) {
        sum = display_state_sum(xcb_get_modifier_mapping_keycodes(m), xcb_get_modifier_mapping_keycodes_length(m), sum);
    }
    free(m);
    xcb_get_keyboard_mapping_reply_t* km = xcb_get_keyboard_mapping_reply(c, keys, NULL);
    if (km) {
        sum = display_state_sum((const unsigned char*)xcb_get_keyboard_mapping_keysyms(km),
                                xcb_get_keyboard_mapping_keysyms_length(km) * (int)sizeof(xcb_keysym_t), sum);
    }
    free(km);
    printf("key maps %lx\n", sum);

    static const char* const selections[] = {"PRIMARY", "SECONDARY", "CLIPBOARD", "CLIPBOARD_MANAGER"};
    for (size_t i = 0; i < sizeof selections / sizeof selections[0]; ++i) {
        const xcb_atom_t atom = display_state_atom(c, selections[i]);
        xcb_get_selection_owner_reply_t* o =
            atom == XCB_ATOM_NONE ? NULL : xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom), NULL);
        printf("selection %s %s\n", selections[i], o && o->owner != XCB_NONE ? "owned" : "free");
        free(o);
    }
    /* The screen saver's clock starts again, as at a new server's start: a
     * kept server sees no input of the runs (their events are the program's
     * own), and would blank its screen ten minutes after it was started. */
    xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
    const int failed = xcb_connection_has_error(c);
    xcb_disconnect(c);
    return failed ? 1 : 0;
}
