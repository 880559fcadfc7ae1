function t = time()
t = 42;
