% rem, mod and atan2 take real numbers only.
x = rem(7, 3)
y = rem(1i, 2)
