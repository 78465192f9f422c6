/* Writes tone.ogg, the Vorbis fixture of the audio tests: 0.25 s of stereo at 44100 Hz, a
 * 440 Hz sine at amplitude 0.5 on the left and 0.25 on the right. Made once and kept:
 *   cc make_tone_ogg.c $(pkg-config --cflags --libs vorbisenc vorbis ogg) -lm -o /tmp/make_tone_ogg
 *   /tmp/make_tone_ogg > tone.ogg
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <vorbis/vorbisenc.h>

static void Write(ogg_page* page) {
    fwrite(page->header, 1, page->header_len, stdout);
    fwrite(page->body, 1, page->body_len, stdout);
}

int main(void) {
    const int rate = 44100, frames = rate / 4;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, rate, 0.1f) != 0) return 1;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1); /* a fixed serial keeps the file reproducible */
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) Write(&page);

    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i) {
        float s = sinf(2.0f * 3.14159265f * 440.0f * i / rate);
        buffer[0][i] = 0.5f * s;
        buffer[1][i] = 0.25f * s;
    }
    vorbis_analysis_wrote(&vd, frames);
    vorbis_analysis_wrote(&vd, 0);
    int eos = 0;
    while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, NULL);
        vorbis_bitrate_addblock(&vb);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (!eos && ogg_stream_pageout(&os, &page)) {
                Write(&page);
                eos = ogg_page_eos(&page);
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return 0;
}
