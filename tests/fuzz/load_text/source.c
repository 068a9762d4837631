/* Sample text with tabs, trailing blanks and a non-ASCII letter. */
AB	C
A	   B  
	x	y
int main(void)
{
	return 0; /* ä */
}
