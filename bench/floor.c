/* The least one run of a calculator can cost: read its data file, write its
 * report to the console and its result file.  The bytes are the calculator's
 * own, captured by bench/run.sh and built in with .incbin, so that nothing is
 * computed or formatted.
 *
 *   cc -O2 -static -DDATA_FILE='"DATA103.DAT"' -DRESULT_FILE='"RES103.RES"' \
 *      -DCONSOLE_BYTES='"console"' -DRESULT_BYTES='"result"' floor.c
 */
#include <fcntl.h>
#include <unistd.h>

__asm__(".section .rodata\n"
        "console_bytes: .incbin \"" CONSOLE_BYTES "\"\n"
        "console_end:\n"
        "result_bytes: .incbin \"" RESULT_BYTES "\"\n"
        "result_end:\n"
        ".previous\n");
extern const char console_bytes[], console_end[], result_bytes[], result_end[];

static int write_all(int fd, const char* p, const char* end) {
    while (p < end) {
        const ssize_t n = write(fd, p, (size_t)(end - p));
        if (n <= 0) return -1;
        p += n;
    }
    return 0;
}

int main(void) {
    char buf[4096];
    int fd = open(DATA_FILE, O_RDONLY);
    if (fd < 0) return 1;
    while (read(fd, buf, sizeof buf) > 0) {
    }
    close(fd);
    if (write_all(1, console_bytes, console_end) != 0) return 1;
    fd = open(RESULT_FILE, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return 1;
    if (write_all(fd, result_bytes, result_end) != 0) return 1;
    return close(fd) != 0;
}
