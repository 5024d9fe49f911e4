/* Peer reader for the benchmark: reads every cell of every worksheet of a workbook
 * with FreeXL (Debian libfreexl-dev) and prints the count of non-empty cells and a
 * checksum of their values, so the work cannot be skipped.
 * Built by bench/compare_readers.sh: cc -O2 freexl_read.c -lfreexl */
#include <freexl.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    const void *handle = NULL;
    unsigned int sheets = 0;
    unsigned long long cells = 0;
    double checksum = 0;

    if (argc != 2) {
        fprintf(stderr, "usage: %s FILE.xls\n", argv[0]);
        return 2;
    }
    if (freexl_open(argv[1], &handle) != FREEXL_OK) {
        fprintf(stderr, "freexl_open failed\n");
        return 1;
    }
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    for (unsigned int s = 0; s < sheets; s++) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle, (unsigned short)s) != FREEXL_OK)
            continue;
        freexl_worksheet_dimensions(handle, &rows, &cols);
        for (unsigned int r = 0; r < rows; r++) {
            for (unsigned short c = 0; c < cols; c++) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                    continue;
                switch (v.type) {
                case FREEXL_CELL_INT: checksum += v.value.int_value; cells++; break;
                case FREEXL_CELL_DOUBLE: checksum += v.value.double_value; cells++; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: checksum += (double)strlen(v.value.text_value); cells++; break;
                default: break;
                }
            }
        }
    }
    freexl_close(handle);
    printf("%llu cells, checksum %.6g\n", cells, checksum);
    return 0;
}
