disp(rect_area(2, 3))
disp(rect_area(2))
