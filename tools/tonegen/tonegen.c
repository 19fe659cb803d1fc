/*
 * Writes the focus timer's alert tone: a soft tone of about six seconds, 48 kHz mono MP3, encoded by GStreamer's LAME element. The project has no GStreamer
 * development headers, so the few entry points used are declared here.
 *
 * Usage: tonegen <output.mp3>
 */
#include <stdio.h>
#include <stdlib.h>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;
typedef struct _GstMessage GstMessage;
typedef struct _GError { unsigned int domain; int code; char *message; } GError;

extern void gst_init(int *argc, char ***argv);
extern GstElement *gst_parse_launch(const char *description, GError **error);
extern int gst_element_set_state(GstElement *element, int state);
extern GstBus *gst_element_get_bus(GstElement *element);
extern GstMessage *gst_bus_timed_pop_filtered(GstBus *bus, unsigned long long timeout, int types);
extern void gst_mini_object_unref(void *object);
extern void gst_object_unref(void *object);

enum { StateNull = 1, StatePlaying = 4 };
enum { MessageEos = 1 << 0, MessageError = 1 << 1 };
static const unsigned long long WaitForever = (unsigned long long)-1;

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <output.mp3>\n", argv[0]);
        return 2;
    }
    gst_init(NULL, NULL);
    /* 6 s at 48 kHz (240 blocks of 1200 samples) of a soft 880 Hz sine; the caps after the
     * encoder keep LAME from dropping to a lower sample rate at this small bit rate. */
    char pipeline[1024];
    snprintf(pipeline, sizeof pipeline,
             "audiotestsrc wave=sine freq=880 volume=0.35 samplesperbuffer=1200 num-buffers=240 "
             "! audio/x-raw,rate=48000,channels=1 ! audioconvert "
             "! lamemp3enc target=bitrate bitrate=48 cbr=true ! audio/mpeg,rate=48000 "
             "! filesink location=\"%s\"",
             argv[1]);
    GError *error = NULL;
    GstElement *elements = gst_parse_launch(pipeline, &error);
    if (!elements) {
        fprintf(stderr, "tonegen: %s\n", error ? error->message : "no pipeline");
        return 1;
    }
    gst_element_set_state(elements, StatePlaying);
    GstBus *bus = gst_element_get_bus(elements);
    GstMessage *message = gst_bus_timed_pop_filtered(bus, WaitForever, MessageEos | MessageError);
    if (message)
        gst_mini_object_unref(message);
    gst_element_set_state(elements, StateNull);
    gst_object_unref(bus);
    gst_object_unref(elements);
    /* An error and the end of the stream both end the wait: an empty file tells them apart. */
    FILE *written = fopen(argv[1], "rb");
    long size = 0;
    if (written) {
        fseek(written, 0, SEEK_END);
        size = ftell(written);
        fclose(written);
    }
    if (size <= 0) {
        fprintf(stderr, "tonegen: nothing was written to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
