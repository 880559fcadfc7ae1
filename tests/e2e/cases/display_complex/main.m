a = 1 + 2i
b = [1+2i 3.5-4i]
c = [0.5i 2]
d = -1i
e = 1e5 + 1i
f = complex(1, 0)
