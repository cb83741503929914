/* Writes small JPEG seeds with libjpeg: baseline colour and grey, 4:2:0,
   progressive, restart intervals, arithmetic coding, optimised tables.
   usage: make_jpeg_seeds OUTPUT_DIR */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>

/* Compresses a generated picture in memory and writes it to dir/name, once for each seed that main
   lists. The flags are applied after jpeg_set_defaults, which would otherwise reset them, and
   before jpeg_start_compress, which fixes them. A file that cannot be opened or fully written ends
   the program with status 1. */
static void write_one(const char* dir, const char* name, int w, int h, int grey, int progressive,
                      int restart, int arith, int subsample, int optimize) {
  struct jpeg_compress_struct c;
  struct jpeg_error_mgr err;
  unsigned char* buf = NULL;
  unsigned long size = 0;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, &buf, &size);
  c.image_width = (JDIMENSION)w;
  c.image_height = (JDIMENSION)h;
  c.input_components = grey ? 1 : 3;
  c.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 75, TRUE);
  /* The defaults halve the chroma of a colour picture both ways by giving the first component
     factors of 2; factors of 1 keep full resolution. */
  if (!grey && !subsample) {
    c.comp_info[0].h_samp_factor = 1;
    c.comp_info[0].v_samp_factor = 1;
  }
  if (progressive) jpeg_simple_progression(&c);
  c.restart_interval = (unsigned)restart;
  c.arith_code = arith ? TRUE : FALSE;
  c.optimize_coding = optimize ? TRUE : FALSE;
  jpeg_start_compress(&c, TRUE);
  unsigned char* row = malloc((size_t)w * 3);
  while (c.next_scanline < c.image_height) {
    const int y = (int)c.next_scanline;
    for (int x = 0; x < w; ++x) {
      unsigned char* p = row + (size_t)x * (grey ? 1 : 3);
      /* The ramp stops short of 255: at width 16 the last pixel gets 15 * 255 / 16 = 239. */
      p[0] = (unsigned char)(x * 255 / w);
      if (!grey) {
        p[1] = (unsigned char)(y * 255 / h);
        /* Blue is a checkerboard of 4 by 4 squares: x = 4, y = 0 gives 200, x = 4, y = 4 gives 40. */
        p[2] = (unsigned char)(((x / 4 + y / 4) & 1) ? 200 : 40);
      }
    }
    JSAMPROW r = row;
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  free(row);
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  FILE* f = fopen(path, "wb");
  if (!f || fwrite(buf, 1, size, f) != size) {
    perror(path);
    exit(1);
  }
  fclose(f);
  /* jpeg_mem_dest allocated this buffer, and jpeg_destroy_compress leaves it to the caller. */
  free(buf);
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  write_one(argv[1], "seed_baseline_colour.jpg", 16, 16, 0, 0, 0, 0, 0, 1);
  write_one(argv[1], "seed_baseline_grey.jpg", 9, 7, 1, 0, 0, 0, 0, 1);
  write_one(argv[1], "seed_subsampled.jpg", 17, 15, 0, 0, 0, 0, 1, 0);
  write_one(argv[1], "seed_progressive.jpg", 16, 16, 0, 1, 0, 0, 1, 0);
  write_one(argv[1], "seed_restarts.jpg", 24, 8, 0, 0, 1, 0, 0, 1);
  write_one(argv[1], "seed_arithmetic.jpg", 8, 8, 1, 0, 0, 1, 0, 0);
  return 0;
}
